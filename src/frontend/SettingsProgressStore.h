#pragma once

#include <QSettings>
#include <QString>

#include "platform/ProgressStore.h"

namespace amort::frontend {

// The progress store of the app: QSettings in the user's own scope, under the app's organization
// and name (an INI file in the user's configuration folder on Linux). Each write is synced at once,
// since the app may be ended at any moment. A value that is not text is no value; whatever else a
// damaged file holds, the readers of the store check (and the next write replaces the file).
class SettingsProgressStore : public ProgressStore {
public:
    static constexpr const char* kOrganization = "Amortissements";
    static constexpr const char* kApplication = "Amortissements";

    SettingsProgressStore();
    // A file of its own, for tests: never the user's settings.
    explicit SettingsProgressStore(const QString& file);

    std::optional<std::string> Read(std::string_view key) override;
    void Write(std::string_view key, std::string_view value) override;
    void Clear() override;

private:
    QSettings settings_;
};

}  // namespace amort::frontend
