// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// libFuzzer's entry into one target; TESSIVAR_FUZZ_TARGET names it (see CMakeLists.txt).
#include "fuzztargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzTargets::TESSIVAR_FUZZ_TARGET(data, size);
}
