#pragma once

#include <memory>
#include <string>

namespace Engine {

/// What to GET. Only HTTPS is spoken, also after a redirect, and the server's certificate is always verified. A reply
/// that tells neither its length nor its chunks is whole only if the server closes the connection that carried it with
/// TLS's notice, not that of a redirect before it: a connection that merely drops could have been cut by anyone.
struct WebQuery {
    std::string url;
    /// Taken to be a secret: it does not follow a redirect to another host or port.
    std::string headerName, headerValue;
    /// The authorities to trust in place of the system's, if any.
    std::string caFile;
    /// If set, the body of a reply of success is written to this file as it arrives, in place of `body`. The file is
    /// made afresh, for this user alone; a request that ends otherwise, or is let go, leaves nothing there.
    std::string file;
    /// A longer reply is a connection error, as is one that brings less than `SlowestBytesPerSecond` on average for
    /// that many real seconds: a server that trickles keeps no one waiting.
    std::size_t mostBytes = 1 << 20;
    double stallSeconds = 30;
    /// If set, a request that has not ended that many real seconds after it was sent, redirects and all, is a
    /// connection error too: a small reply that comes slowly enough never to stall keeps no one waiting either.
    double mostSeconds = 0;

    static constexpr double SlowestBytesPerSecond = 1024;
};

/// A request as it stood at the last poll. Letting go of it cancels it.
struct WebRequest {
    enum class Result {
        InProgress,
        Success,
        ConnectionError, // no whole reply came, and `body` is empty
        ProtocolError,   // one came, with a status other than success
    };

    bool IsDone() const { return result != Result::InProgress; }

    Result result = Result::InProgress;
    float progress = 0;      // from 0 to 1; it stays 0 while the reply's length is unknown
    std::string error, body; // `body` holds at most a little of a reply other than success when it has a `file`
};

/// The machine's way to the web. Nothing here waits on the network.
class Web {
public:
    virtual ~Web() = default;

    /// A request that cannot even start ends as a connection error.
    virtual std::shared_ptr<const WebRequest> Get(const WebQuery& query) = 0;
    /// Moves every request on; once a frame. A request let go of is dropped here, and its file with it: a poll right
    /// after letting go of one leaves nothing of it on the disk.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

} // namespace Engine
