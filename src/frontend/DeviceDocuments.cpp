/*
 * Turns a request to save or print a table into a dialog followed by a file write. Save and Print
 * each wrap their content in a writer function and pass it to Ask, which defers the dialog, runs
 * the writer on the chosen path and shows the message it returns, if there is one. Both writers
 * end in SaveTo; printing renders the PDF first, and only once a path has been picked.
 */
#include "frontend/DeviceDocuments.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include "frontend/TablePdf.h"
#include "runner/OutputFile.h"

namespace amort::frontend {

// The default dialogs read `window_` when they open, so SetWindow may come after construction. If
// the window has been deleted, the QPointer is null and they open without a parent.
DeviceDocuments::DeviceDocuments() {
    picker_ = [this](const QString& title, const QString& path, const QString& filter) {
        return QFileDialog::getSaveFileName(window_, title, path, filter);
    };
    warning_ = [this](const QString& message) {
        QMessageBox::warning(window_, QStringLiteral("Enregistrement impossible"), message);
    };
}

QString DeviceDocuments::SuggestedPath(const std::string& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(QString::fromStdString(name));
}

QString DeviceDocuments::SaveTo(const QString& path, const std::string& contents) {
    if (std::string error; !ReplaceFile(path.toStdString(), contents, error)) {
        return QStringLiteral(
                   "Le fichier « %1 » n'a pas pu être enregistré. Vérifiez que le "
                   "dossier existe, que vous pouvez y écrire et que ce nom n'est pas "
                   "celui d'un dossier. Le tableau reste affiché : rien n'est perdu.")
            .arg(path);
    }
    return {};
}

QString DeviceDocuments::PrintTo(const QString& path, const TableDocument& document) {
    const QByteArray pdf = TablePdf(document);
    // The size is passed explicitly because a PDF is binary and may hold zero bytes.
    return SaveTo(path, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void DeviceDocuments::Ask(const QString& title, const std::string& name, const QString& filter,
                          std::function<QString(const QString&)> write) {
    // After the action: a dialog runs an event loop of its own, and frames go on under it.
    QTimer::singleShot(0, this, [this, title, name, filter, write = std::move(write)] {
        const QString path = picker_(title, SuggestedPath(name), filter);
        if (path.isEmpty()) return;
        if (const QString failure = write(path); !failure.isEmpty()) warning_(failure);
    });
}

void DeviceDocuments::Save(std::string suggestedName, std::string contents) {
    Ask(QStringLiteral("Exporter le tableau"), suggestedName, QStringLiteral("CSV (*.csv)"),
        [contents = std::move(contents)](const QString& path) { return SaveTo(path, contents); });
}

void DeviceDocuments::Print(std::string suggestedName, TableDocument document) {
    Ask(QStringLiteral("Imprimer le tableau en PDF"), suggestedName, QStringLiteral("PDF (*.pdf)"),
        [document = std::move(document)](const QString& path) { return PrintTo(path, document); });
}

}  // namespace amort::frontend
