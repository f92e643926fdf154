#pragma once

// The system's in-app review prompt. This desktop has none, so the system's layer says
// it is unavailable; the platform, not the app, decides whether an asked prompt shows.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    static InAppReview& instance();
    // Installs a review layer (nullptr: the system's again); not owned.
    static void install(InAppReview* review);

    virtual bool isAvailable() const { return false; }
    // Asks for the prompt without waiting for it.
    virtual void requestReview() {}
};

// The test double: available as told, counting the requests.
class RecordingInAppReview : public InAppReview {
public:
    explicit RecordingInAppReview(bool available = true) : available_(available) {}
    bool isAvailable() const override { return available_; }
    void requestReview() override { ++requests_; }
    int requests() const { return requests_; }

private:
    bool available_;
    int requests_ = 0;
};
