/*
 * Holds a fixed table of device descriptions, found by kind, and splits a POSIX locale name into
 * language, country and identifier. Each lookup builds the table afresh, so a caller owns the
 * result and may change it.
 */
#include "platform/device/device.hpp"

#include <algorithm>

namespace vantoro {
namespace {

using enum OperatingSystem;

// Row order matters: kinds() lists the rows in this order, and ofKind() takes the first match. The
// short rows rely on the field order of Device; the named ones may leave out the system, which is
// then android.
std::vector<Device> deviceTable() {
  // clang-format off
  return {
      // kind        system        model            version   API pixels        inches
      {"tablet",       android,      "Android Tablet", "7.1.1", 25, {1600, 2560}, 10.1},
      {"phone",        android,      "Android Phone",  "7.1.1", 25, {1080, 1920}, 5.0},
      {"iphone",       iOS,          "iPhone",         "10.3",  0,  {750, 1334},  4.7},
      {"ipad",         iOS,          "iPad",           "10.3",  0,  {1536, 2048}, 9.7},
      {.kind = "tv", .model = "Android TV", .systemVersion = "7.1.1", .androidApiLevel = 25,
       .nativePixels = {1920, 1080}, .diagonalInches = 40, .isAndroidTv = true},
      {.kind = "firetv", .model = "AFTB", .systemVersion = "5.1.1", .androidApiLevel = 22,
       .nativePixels = {1920, 1080}, .diagonalInches = 40, .isFireTv = true},
      {.kind = "firetv-stick", .model = "AFTM", .systemVersion = "5.1.1", .androidApiLevel = 22,
       .nativePixels = {1920, 1080}, .diagonalInches = 40, .isFireTv = true, .isFireTvStick = true},
      {"winphone",     windowsPhone, "Windows Phone",  "8.1",   0,  {720, 1280},  4.5},
      {.kind = "simulator", .system = desktop, .model = "Simulator", .systemVersion = "10.12",
       .nativePixels = {1600, 2560}, .diagonalInches = 10.1, .isSimulator = true},
  };
  // clang-format on
}

// The length test also turns away an empty code, for which all_of alone would be true.
bool isWithin(std::string_view code, char first, char last) {
  return code.size() >= 2 && code.size() <= 3 &&
         std::ranges::all_of(code, [=](char letter) { return letter >= first && letter <= last; });
}

}  // namespace

Locale Locale::fromPosixName(std::string_view name) {
  // "pt_BR.UTF-8" becomes "pt_BR"; with neither mark in the name, the whole of it stays.
  name = name.substr(0, name.find_first_of(".@"));
  const std::string language(name.substr(0, name.find('_')));
  // "C" and "POSIX" end here, as does an empty name, and give the default English.
  if (!isWithin(language, 'a', 'z')) return {};
  // For "de" the country would start at 3, past the end, where substr throws; the smaller value,
  // 2, gives an empty country.
  const std::string country(name.substr(std::min(name.size(), language.size() + 1)));
  // A country that is not two or three capitals is dropped from the identifier too: "es_419" gives
  // just "es".
  if (!isWithin(country, 'A', 'Z')) return {language, std::nullopt, language};
  return {language, country, std::string(name)};
}

std::string_view Device::platformName() const {
  switch (system) {
    case android: return "Android";
    case iOS: return "iPhone OS";
    case windowsPhone: return "WinPhone";
    case desktop: break;
  }
  return "Mac OS X";
}

std::optional<Device> Device::ofKind(std::string_view kind) {
  for (Device& device : deviceTable()) {
    if (device.kind == kind) return std::move(device);
  }
  return {};
}

std::vector<std::string> Device::kinds() {
  std::vector<std::string> names;
  for (const Device& device : deviceTable()) names.push_back(device.kind);
  return names;
}

}  // namespace vantoro
