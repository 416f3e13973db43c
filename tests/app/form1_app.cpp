// One QApplication for the whole run of the main window's tests.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The argument count and vector are static because QApplication keeps references to argc
        // and argv, which must stay valid as long as it lives.
        static int argc = 1;
        static char name[] = "form1-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registered during static initialisation, so gtest runs SetUp before the first test and TearDown
// after the last, and owns the environment object.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
