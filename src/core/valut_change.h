#pragma once

#include "core/amount_control.h"
#include "core/core_component.h"

namespace corvanta {

/// The window in which the current player exchanges gold bars for cheques, in whole batches.
class ValutChange final : CoreComponent, public AmountControl {
 public:
  ValutChange(const Stage& stage, Managers& managers);

  bool MayChange() const;
  void Change();
  void ChangeA();
  void ChangeAll();
  void CloseChange1();

  /// The cheques that the exchange gives.
  int amount() const override;
  void MoveTo(int cheques) override;

 private:
  void Handle() override;
  int BarsLeft() const;
};

}  // namespace corvanta
