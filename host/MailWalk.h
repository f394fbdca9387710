#pragma once

#include <cstdint>

#include "StepWalk.h"

// The mail walk, a step every half second: the mailbox, the mail with an attachment opened, its
// attachment taken (the server answers), then the bulletins opened as the settings open them, a
// picture a step.
class MailWalk : public StepWalk {
public:
    // An answer that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 20;

    static MailWalk* create();
    MailWalk() : StepWalk("mail", kAnswerSeconds) {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "mail walked"; }
    bool openMailbox();
    bool openAttachment();
    bool afterTaking();
    bool readBulletins();
    bool closeBulletins();

    unsigned tapped_ = 0;
};
