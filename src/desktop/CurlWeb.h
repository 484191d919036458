/*
 * Declares the engine's web client on libcurl, busy for as long as its transfer list holds
 * anything.
 */
#pragma once

#include "engine/host/Web.h"

#include <vector>

namespace Desktop {

/// libcurl, which is loaded for the first request.
class CurlWeb final : public Engine::Web {
public:
    CurlWeb();
    // Defined elsewhere, since destroying the pointers needs the complete Curl and Transfer.
    ~CurlWeb() override;

    std::shared_ptr<const Engine::WebRequest> Get(const Engine::WebQuery& query) override;
    void Poll() override;
    bool IsBusy() const override { return !_transfers.empty(); }

private:
    struct Curl;
    class Transfer;

    std::unique_ptr<Curl> _curl;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace Desktop
