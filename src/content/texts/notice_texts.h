#pragma once

/// What the game tells the player over any screen.
namespace texts::notice {

inline constexpr const char* cannotSave = "پیشرفتت ذخیره نمی‌شود!";
inline constexpr const char* cannotSaveDetail =
    "جای خالی یا اجازهٔ نوشتن را بررسی کن؛ بازی دوباره تلاش می‌کند.";

}  // namespace texts::notice
