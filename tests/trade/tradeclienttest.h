// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "faketradeserviceprocess.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

/**
 * Tests that talk HTTP to the stand-in trade service: one service process for the suite,
 * a clean script before each test, and the client pointed at it.
 */
class TradeClientTest : public ::testing::Test
{
public:
    // Retry waits of 10, 20 and 40 ms keep the suite fast; one test uses the real ones.
    static constexpr std::chrono::milliseconds fastRetries{10};

    static void SetUpTestSuite() { s_service = std::make_unique<FakeTradeServiceProcess>(); }
    static void TearDownTestSuite() { s_service.reset(); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_service->isRunning());
        s_service->setScript({});
        m_urlOverride = std::make_unique<TradeApiUrlOverride>(s_service->apiBaseUrl());
    }
    void TearDown() override { m_urlOverride.reset(); }

    FakeTradeServiceProcess &service() { return *s_service; }
    QNetworkAccessManager &network() { return m_network; }

private:
    static inline std::unique_ptr<FakeTradeServiceProcess> s_service;
    std::unique_ptr<TradeApiUrlOverride> m_urlOverride;
    QNetworkAccessManager m_network;
};
