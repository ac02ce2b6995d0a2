#pragma once

// The name and version the program shows of itself.
inline constexpr const char* programName = "Marlowin";
inline constexpr const char* programVersion = "0.9.5.2";
