// Test programs run with an application object (offscreen) and no real message boxes.
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    EnsureTestApplication();
    hv::MessageService::setResponder(hv::answerDefault);
    return RUN_ALL_TESTS();
}
