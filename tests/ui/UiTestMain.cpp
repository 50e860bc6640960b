// The UI tests run real widgets on Qt's offscreen platform: no display, no window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "frontend/AppLook.h"

#ifdef AMORT_LSAN_SUPPRESSIONS
// Qt and fontconfig keep caches for the life of the process; LeakSanitizer is told where their
// known allocations are (in the test list run too, which no test ENVIRONMENT reaches).
extern "C" const char* __lsan_default_options() {
    return "suppressions=" AMORT_LSAN_SUPPRESSIONS;
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A session keeps the exercises' progress in the user's configuration: the tests' sessions
    // keep theirs in a folder of their own, gone with the run.
    QTemporaryDir configuration;
    if (configuration.isValid()) qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication application(argc, argv);
    // The app's own look, so sizes are measured as the user sees them.
    amort::frontend::ApplyAppLook(application);
    return RUN_ALL_TESTS();
}
