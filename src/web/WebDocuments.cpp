#include "web/WebDocuments.h"

#include "web/ChartJson.h"

namespace amort::web {

void WebDocuments::Save(std::string suggestedName, std::string contents) {
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["kind"] = "save";
    request["name"] = std::move(suggestedName);
    request["contents"] = std::move(contents);
    requests_.push_back(std::move(request));
}

void WebDocuments::Print(std::string suggestedName, TableDocument document) {
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["kind"] = "print";
    request["name"] = std::move(suggestedName);
    request["document"] = DocumentJson(document);
    requests_.push_back(std::move(request));
}

std::string WebDocuments::Take() {
    // The texts are the labels', which any bytes typed may reach: invalid UTF-8 as U+FFFD.
    std::string taken =
        requests_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    requests_ = nlohmann::ordered_json::array();
    return taken;
}

}  // namespace amort::web
