#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/Documents.h"

namespace amort::frontend {

// The desktop's document service: after the action that asked, a save dialog picks the file
// (in the documents folder, under the name suggested), and the file is written whole or not at
// all (runner/OutputFile.h); a failed write shows a French message and leaves the screen and any
// file there as they were. A print is a one-page PDF (TablePdf).
class DeviceDocuments : public QObject, public DocumentService {
public:
    // Asks for the path to write: the dialog's title, the suggested path and the file filter;
    // an empty path when the user cancels.
    using PathPicker =
        std::function<QString(const QString& title, const QString& path, const QString& filter)>;
    using Warning = std::function<void(const QString& message)>;

    DeviceDocuments();

    void SetWindow(QWidget* window) { window_ = window; }
    // For the tests, which answer without a dialog.
    void SetPathPicker(PathPicker picker) { picker_ = std::move(picker); }
    void SetWarning(Warning warning) { warning_ = std::move(warning); }

    void Save(std::string suggestedName, std::string contents) override;
    void Print(std::string suggestedName, TableDocument document) override;

    // What the dialogs lead to, at a path already chosen: empty when written, else the message
    // shown to the user.
    static QString SaveTo(const QString& path, const std::string& contents);
    static QString PrintTo(const QString& path, const TableDocument& document);
    static QString SuggestedPath(const std::string& name);

private:
    void Ask(const QString& title, const std::string& name, const QString& filter,
             std::function<QString(const QString&)> write);

    QPointer<QWidget> window_;
    PathPicker picker_;
    Warning warning_;
};

}  // namespace amort::frontend
