#pragma once

#include <QStringList>

#include "platform/device_authentication/device_authentication.h"

// Device authentication that answers as the test says and counts what it was asked.
class FakeDeviceAuthentication : public DeviceAuthentication {
public:
    enum class Answer { Yes, No, PlatformError, Unsupported };

    explicit FakeDeviceAuthentication(Answer answer) : answer_(answer) {}

    QCoro::Task<bool> isSupported() override { co_return answer_ != Answer::Unsupported; }
    QCoro::Task<bool> authenticate(QString reason) override {
        reasons.append(reason);
        if (answer_ == Answer::PlatformError) throw DeviceAuthenticationError("no enrolled credentials");
        co_return answer_ == Answer::Yes;
    }

    // The answers from now on (a test's next step).
    void setAnswer(Answer answer) { answer_ = answer; }

    QStringList reasons;

private:
    Answer answer_;
};
