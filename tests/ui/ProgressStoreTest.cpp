// The app's progress store over QSettings, always on a file of the test's own: what it writes is
// there for the next instance (the next start of the app), a damaged file or a value that is not
// text counts as nothing, and the exercises' statuses go through it unchanged.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "exercises/ExerciseProgress.h"
#include "frontend/SettingsProgressStore.h"

namespace amort::frontend {
namespace {

class ProgressStoreTest : public ::testing::Test {
protected:
    QString File() const { return dir_.filePath(QStringLiteral("progress.ini")); }
    QTemporaryDir dir_;
};

TEST_F(ProgressStoreTest, WhatIsWrittenIsReadByTheNextInstance) {
    ASSERT_TRUE(dir_.isValid());
    {
        SettingsProgressStore store(File());
        EXPECT_EQ(store.Read("exercices"), std::nullopt);
        store.Write("exercices", "reussi afaire corrige afaire");
        store.Write("autre", "é\tà");
    }
    SettingsProgressStore next(File());
    EXPECT_EQ(next.Read("exercices"), "reussi afaire corrige afaire");
    EXPECT_EQ(next.Read("autre"), "é\tà");
    next.Clear();
    EXPECT_EQ(SettingsProgressStore(File()).Read("exercices"), std::nullopt);
}

TEST_F(ProgressStoreTest, EachWriteIsOnDiskAtOnce) {
    SettingsProgressStore store(File());
    store.Write("exercices", "afaire afaire afaire reussi");
    // Read from the file while the writer lives, as a restart after the app was killed would.
    QSettings raw(File(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("progression/exercices")).toString(),
              QStringLiteral("afaire afaire afaire reussi"));
}

TEST_F(ProgressStoreTest, AValueThatIsNotTextIsNoValue) {
    {
        QSettings raw(File(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("progression/exercices"), QStringList{"a", "b"});
        raw.setValue(QStringLiteral("progression/nombre"), 42);
    }
    SettingsProgressStore store(File());
    EXPECT_EQ(store.Read("exercices"), std::nullopt);
    EXPECT_EQ(store.Read("nombre"), std::nullopt);
}

TEST_F(ProgressStoreTest, ADamagedFileIsNoProgressAndIsWrittenAnew) {
    for (const QByteArray& garbage :
         {QByteArray("\xff\xfe\x00\x01 [[[ =\n=\n"),
          QByteArray("[progression]\nexercices=\"reussi"), QByteArray(4096, '\0')}) {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
        file.close();

        SettingsProgressStore store(File());
        ExerciseProgress progress(&store);
        for (int exercise = 1; exercise <= 4; ++exercise) {
            EXPECT_EQ(progress.Status(exercise), ExerciseStatus::AFaire);
        }
        // The next status written replaces the file, for this run and the next start.
        progress.Record(2, ExerciseStatus::Reussi);
        EXPECT_EQ(progress.Status(2), ExerciseStatus::Reussi);
        SettingsProgressStore next(File());
        EXPECT_EQ(next.Read("exercices"), "afaire reussi afaire afaire");
    }
}

}  // namespace
}  // namespace amort::frontend
