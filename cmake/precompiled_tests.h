// The tests' common headers on top of the app's: the test frameworks and the Qt test
// and QML pieces that most test files pull in.
#pragma once

#include "precompiled_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
