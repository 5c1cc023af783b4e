#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/settings.h"
#include "support/table.h"
#include "window/driver/window_driver.h"

/// corvanta-pictures [--gtest_filter=PATTERN] [--language en|ru] [--size WxH]... [--out FOLDER]
///
/// Each situation is a GoogleTest test that stages something and calls `Shoot`.
namespace corvanta {

/// The language asked for; English by default.
Language PictureLanguage();

/// The same seating, in that language.
Seating InPictureLanguage(Seating seating);

/// Writes "<name>-<language>-<size>.png" in each size asked for, by default 1280x720.
void Shoot(WindowDriver& driver, const std::string& name);

}  // namespace corvanta
