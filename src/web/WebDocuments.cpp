#include "web/WebDocuments.h"

#include "web/ChartJson.h"

namespace amort::web {

void WebDocuments::Save(std::string suggestedName, std::string contents) {
    requests_.BeginObject();
    requests_.String("kind", "save");
    requests_.String("name", suggestedName);
    requests_.String("contents", contents);
    requests_.EndObject();
}

void WebDocuments::Print(std::string suggestedName, TableDocument document) {
    requests_.BeginObject();
    requests_.String("kind", "print");
    requests_.String("name", suggestedName);
    requests_.Key("document");
    WriteDocument(requests_, document);
    requests_.EndObject();
}

std::string WebDocuments::Take() {
    // The texts are the labels', which any bytes typed may reach: invalid UTF-8 as U+FFFD.
    return "[" + requests_.Take() + "]";
}

}  // namespace amort::web
