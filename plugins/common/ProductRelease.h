#pragma once

// The release that every plug-in of the product records with the host at construction.
inline constexpr const wchar_t* kReleaseDate = L"May 20 2025";
inline constexpr const char* kReleaseVersion = "6.5.0.479";  // widened before it is recorded
