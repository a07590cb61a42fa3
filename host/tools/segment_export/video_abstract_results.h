#pragma once
// What the segment library's entry answers. The dialog that calls it does not read the answer; the
// values are for a caller that does, and for the tests.

constexpr int kVideoAbstractAccepted = 0;
// A missing file, an address that is not a dotted IPv4 address, or a port outside 1..65535.
constexpr int kVideoAbstractRefused = 1;
// The stand-in was told to fail (KZ_SIBLING_FAIL names "Reelgate").
constexpr int kVideoAbstractFailed = 2;
