// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcApp, "org.tessivar.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDatabase, "org.tessivar.database", QtInfoMsg)
Q_LOGGING_CATEGORY(lcParser, "org.tessivar.parser", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNetwork, "org.tessivar.network", QtInfoMsg)
