#pragma once

#include <string>

#include "platform/Documents.h"
#include "web/JsonWriter.h"

namespace amort::web {

// The browser's document service. A browser saves and prints only from the page's own code, so
// the requests wait here until the page takes them, after the action that made them: a save
// becomes a download of the bytes under the suggested name, a print the page's print sheet and
// the browser's print dialog.
class WebDocuments : public DocumentService {
public:
    void Save(std::string suggestedName, std::string contents) override;
    void Print(std::string suggestedName, TableDocument document) override;

    bool Pending() const { return !requests_.Empty(); }
    // The requests since the last call, oldest first, as JSON: [{"kind": "save", "name",
    // "contents"} | {"kind": "print", "name", "document" (ChartJson.h)}].
    std::string Take();

private:
    JsonWriter requests_;  // the requests' objects, one after the other, outside their array
};

}  // namespace amort::web
