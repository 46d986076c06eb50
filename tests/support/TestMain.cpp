// Test programs run with an application object (offscreen), no real message boxes, and a fresh
// default session for every test.
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Made before the test's fixture and given back after it is gone.
class FreshSessionPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { session_ = std::make_unique<TestSession>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }

private:
    std::unique_ptr<TestSession> session_;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    EnsureTestApplication();
    hv::MessageService::setResponder(hv::answerDefault);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
    return RUN_ALL_TESTS();
}
