#pragma once
// Range tests and decimal rounding over the game's number types.
//
// Rounding is decimal, not binary: 2.789 is taken as the decimal number it was written as (15 significant
// digits for a double, 7 for a float), so RoundDown(2.789, 2) is exactly 2.78 and RoundUp(1.1, 2) stays
// 1.1, where a plain floor(x × 100) / 100 would give 2.78 but 1.11. `places` counts decimals after the
// point; a negative `places` rounds to tens, hundreds … (RoundDown(1234, -2) == 1200). Integer results
// that would overflow their type saturate at its limits.

#include <cstdint>

namespace Tavrix::Core::Extension::NumericalExtension {

// min ≤ value ≤ max, both ends inclusive.
bool Between(int32_t value, int32_t min, int32_t max);
bool Between(int16_t value, int16_t min, int16_t max);
bool Between(float value, float min, float max);
bool Between(double value, double min, double max);

// Rounds towards minus infinity at `places` decimals: floor(number × 10^places) ÷ 10^places.
int32_t RoundDown(int32_t number, int32_t places = 0);
int64_t RoundDown(int64_t number, int32_t places = 0);
float RoundDown(float number, int32_t places = 0);
double RoundDown(double number, int32_t places = 0);

// Rounds towards plus infinity at `places` decimals: ceiling(number × 10^places) ÷ 10^places.
int32_t RoundUp(int32_t number, int32_t places = 0);
int64_t RoundUp(int64_t number, int32_t places = 0);
float RoundUp(float number, int32_t places = 0);
double RoundUp(double number, int32_t places = 0);

}  // namespace Tavrix::Core::Extension::NumericalExtension
