// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QLoggingCategory>

// One category per area, named "<subsystem>.<area>"; the subsystem is Tessivar's fixed
// reverse-DNS identifier, "org.tessivar".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
Q_DECLARE_LOGGING_CATEGORY(lcParser)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
