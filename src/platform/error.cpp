// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/error.h"

Error::Error(QString description) : m_description(std::move(description)), m_utf8(m_description.toUtf8()) {}
