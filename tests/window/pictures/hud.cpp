#include "support/bare_stage.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

TEST(Hud, Empty) {
  BareStage bare{PictureLanguage()};
  WindowDriver driver{bare.scene, bare.stage.texts};
  Shoot(driver, "hud");
}

}  // namespace
}  // namespace corvanta
