#include "UpdateServer.h"

#include "engine/core/Error.h"

#include <httplib.h>

#include <utility>

namespace Testing {

using namespace std::chrono_literals;

UpdateServer::UpdateServer(const std::string& certifiedHost) {
    Run("openssl req -x509 -newkey ed25519 -nodes -keyout server.key -out server.pem -days 1 -subj /CN=test "
        "-addext subjectAltName=" +
        certifiedHost);
    Run("openssl genpkey -algorithm ed25519 -out publisher.key");
    Run("openssl pkey -in publisher.key -pubout -out publisher.pem");

    _server = std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), (_folder.Path() + "/server.key").c_str());
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        _requests += request.path + " " + request.get_header_value("API_KEY") + "\n";
        const Reply reply = _replies.contains(request.path) ? _replies[request.path] : Reply{"Nothing here", 404};
        response.status = reply.status;
        if (reply.status / 100 == 3)
            return response.set_redirect(reply.body, reply.status);
        if (reply.manner == Reply::Unsized)
            return response.set_chunked_content_provider("application/octet-stream", [reply](std::size_t offset,
                                                                                             httplib::DataSink& sink) {
                if (offset == reply.body.size())
                    sink.done();
                else
                    sink.write(reply.body.data() + offset, std::min<std::size_t>(1 << 14, reply.body.size() - offset));
                return true;
            });
        if (reply.manner == Reply::Padded)
            response.set_header("Padding", std::string(1 << 20, 'a'));
        if (reply.manner == Reply::Unframed || reply.manner == Reply::UnframedCut)
            return response.set_content_provider(
                "application/octet-stream", [reply](std::size_t, httplib::DataSink& sink) {
                    const bool isWhole = reply.manner == Reply::Unframed;
                    sink.write(reply.body.data(), isWhole ? reply.body.size() : reply.body.size() / 2);
                    if (isWhole)
                        sink.done();
                    return isWhole; // else the connection drops, without TLS's notice
                });
        const auto send = [this, reply](std::size_t, std::size_t length, httplib::DataSink& sink) {
            if (reply.manner == Reply::Steady) {
                std::size_t sent = 0;
                for (int i = 0; i < 100 && sent < length; ++i, sent += 1024) {
                    if (!sink.write(reply.body.data() + sent, std::min<std::size_t>(1024, length - sent)))
                        return false;
                    std::this_thread::sleep_for(100ms);
                }
                return sent >= length || sink.write(reply.body.data() + sent, length - sent);
            }
            if (reply.manner == Reply::Trickle) {
                std::size_t sent = 0;
                for (; sent < std::min<std::size_t>(50, length); ++sent) {
                    if (!sink.write(reply.body.data() + sent, 1))
                        return false;
                    std::this_thread::sleep_for(100ms);
                }
                return sink.write(reply.body.data() + sent, length - sent);
            }
            sink.write(reply.body.data(), length / 2);
            while (reply.manner == Reply::Held && !_released)
                std::this_thread::sleep_for(5ms);
            return reply.manner != Reply::Cut && sink.write(reply.body.data() + length / 2, length - length / 2);
        };
        response.set_content_provider(reply.body.size(), "application/octet-stream", send);
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0)
        throw Engine::Error("the test server did not start");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running())
        std::this_thread::sleep_for(1ms);
}

UpdateServer::~UpdateServer() {
    Release();
    _server->stop();
    _thread.join();
}

void UpdateServer::Run(const std::string& command) const {
    if (std::system(fmt::format("cd '{}' && {} 2>/dev/null", _folder.Path(), command).c_str()) != 0)
        throw Engine::Error("failed: {}", command);
}

std::string UpdateServer::Url(const std::string& path) const {
    return fmt::format("https://127.0.0.1:{}{}", _port, path);
}

std::string UpdateServer::Signed(const std::string& program) const {
    Desktop::DiskFiles files;
    files.Write(_folder.Path() + "/installer", program);
    Run("openssl pkeyutl -sign -rawin -inkey publisher.key -in installer -out installer.sig");
    return program + files.Read(_folder.Path() + "/installer.sig");
}

void UpdateServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::string UpdateServer::TakeRequests() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

} // namespace Testing
