// SPDX-License-Identifier: MIT
// The one crossing between the logic's Windows-1252 byte strings and Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace sethulp {

QString FromWindows1252(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?'.
std::string ToWindows1252(const QString& text);

}  // namespace sethulp
