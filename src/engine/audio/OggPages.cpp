/*
 * Hands the whole file to libogg in one piece and passes on each page it finds, while counting the
 * streams that have begun but not ended.
 */
#include "engine/audio/OggPages.h"

#include "engine/core/Error.h"

#include <memory>

namespace Engine {

void ForEachOggPage(std::string_view file, const std::function<void(ogg_page&)>& visit) {
    if (!file.starts_with("OggS"))
        throw Error("not an Ogg file");

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // Frees the buffer also when a check or the visitor throws.
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> cleanUp(&sync, ogg_sync_clear);
    const long size = static_cast<long>(file.size());
    file.copy(ogg_sync_buffer(&sync, size), file.size());
    ogg_sync_wrote(&sync, size);

    int openStreams = 0;
    ogg_page page;
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        // A negative result means that libogg had to skip bytes to find the next page.
        if (found < 0)
            throw Error("the file is damaged");
        // A page that both begins and ends a stream adds 0. A last page that is cut off is never
        // returned, so its missing end mark leaves the count above 0.
        openStreams += (ogg_page_bos(&page) != 0) - (ogg_page_eos(&page) != 0);
        visit(page);
    }
    if (openStreams != 0)
        throw Error("the file is cut short");
}

} // namespace Engine
