#pragma once

// What this run of the app knows about the first-run flow: whether the user is inside
// it (entered from a sign-up, the home page's check or the flow's own steps), and
// whether the sign-up that entered it has been reported yet. Links from outside the app
// open the flow's pages only while the user is inside it; the home page's check takes
// everyone else where they belong.
class OnboardingRun {
public:
    static OnboardingRun& instance();

    // A new account entered the flow: it is reported once ("new_sign_up").
    void signedUp();
    // The home page's check sent an unfinished set-up into the flow.
    void entered() { inFlow_ = true; }
    // The home page found the set-up finished, or the user signed out.
    void left();

    bool inFlow() const { return inFlow_; }
    // True once after each sign-up: the caller reports it.
    bool takeSignUpReport();

private:
    bool inFlow_ = false;
    bool signUpUnreported_ = false;
};
