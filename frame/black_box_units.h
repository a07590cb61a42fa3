#pragma once

class CBlackBoxData;

// Where the user has chosen no unit for speed, temperature or length ([Unit] in the user's
// configuration), freshly loaded black-box data sets it: the last field of each quantity wins.
void ApplyBlackBoxUnits(const CBlackBoxData* data);
