#pragma once

#include "desktop/DiskFiles.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Testing {

/// An HTTPS server on loopback, with a certificate and a publisher's key made on the spot.
class UpdateServer {
public:
    struct Reply {
        enum Manner {
            Whole,
            Held,    // after half of the body, until `Release`
            Cut,     // after half of the body
            Unsized, // whole, but in chunks and without telling its length first
            Trickle, // a byte every 0.1 s for 5 s, then the rest
            Steady,  // 10 KiB a second, far from a stall, for at most 10 s
            Padded,  // whole, after a header line of 1 MiB
            // With neither its length nor chunks, so that only the end of the connection tells its end: whole, and
            // closed with TLS's notice; or half, and then the connection drops without it.
            Unframed,
            UnframedCut,
        };

        std::string body;
        int status = 200; // for a redirect, the body is where it leads
        Manner manner = Whole;
    };

    explicit UpdateServer(const std::string& certifiedHost = "IP:127.0.0.1");
    ~UpdateServer();

    std::string Url(const std::string& path) const;
    std::string CertificateFile() const { return _folder.Path() + "/server.pem"; }
    std::string CertificateKeyFile() const { return _folder.Path() + "/server.key"; }
    std::string PublisherKeyFile() const { return _folder.Path() + "/publisher.pem"; }
    /// With the publisher's signature after it.
    std::string Signed(const std::string& program) const;

    void Serve(const std::string& path, Reply reply);
    void Release() { _released = true; }
    /// "PATH KEY" for each request so far, a line each.
    std::string TakeRequests();

private:
    void Run(const std::string& command) const;

    Desktop::TemporaryFolder _folder;
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _released = false;
    std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::string _requests;
};

/// A server on loopback that answers the n-th connection with the n-th of its answers, the last one for any later
/// connection, whatever it is asked, and then ends the connection: to write what no server library would.
class ConnectionServer {
public:
    struct Answer {
        std::string bytes;    // the whole reply, its header included
        bool isClosed = true; // with TLS's notice; else the connection merely drops
    };

    /// With the certificate of the other server.
    ConnectionServer(const UpdateServer& certified, std::vector<Answer> answers);
    ~ConnectionServer();

    std::string Url(const std::string& path) const;

private:
    void Reply(int connection, const Answer& answer) const;

    std::vector<Answer> _answers;
    void* _context = nullptr; // OpenSSL's
    int _listener = -1, _port = 0;
    std::atomic<bool> _isOver = false;
    std::thread _thread;
};

} // namespace Testing
