// libFuzzer target for the collected-documents save text of a player's record: any text must
// load into a collection whose keys name their documents and that writes a text which reads
// back to itself, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "qv/core/KickStarter.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/save/PlayerData.h"

namespace {

// Documents 0 to 5, every other one remembering its page, all in a documents category.
struct Documents {
    QV::InventoryManager manager;

    Documents() {
        QV::InvBin papers;
        papers.id = 1;
        papers.forDocuments = true;
        manager.bins.push_back(papers);
        for (int id = 0; id < 6; ++id) {
            QV::Document document(id);
            document.binID = 1;
            document.rememberLastOpenPage = id % 2 == 0;
            manager.documents.push_back(document);
        }
        QV::KickStarter::inventoryManager(&manager);
    }
};

std::string Saved(const QV::RuntimeDocuments& documents) {
    QV::PlayerData record;
    documents.SavePlayerDocuments(record);
    return std::to_string(record.activeDocumentID) + " " + record.collectedDocumentData;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Documents documents;
    QV::RuntimeDocuments runtime;
    QV::PlayerData record;
    record.collectedDocumentData.assign(reinterpret_cast<const char*>(data), size);
    record.activeDocumentID = size > 0 ? static_cast<int>(data[0] % 8) - 1 : -1;
    runtime.AssignPlayerDocuments(record);
    for (const auto& [id, instance] : runtime.collectedDocumentsDict) {
        if (!instance || instance->DocumentID() != id) __builtin_trap();
    }
    const std::string written = Saved(runtime);
    QV::RuntimeDocuments again;
    runtime.SavePlayerDocuments(record);
    again.AssignPlayerDocuments(record);
    if (Saved(again) != written) __builtin_trap();
    return 0;
}
