#include "UpdateServer.h"

#include "engine/core/Error.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

ConnectionServer::ConnectionServer(const UpdateServer& certified, std::vector<Answer> answers)
    : _answers(std::move(answers)) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    _context = context;
    if (!context || SSL_CTX_use_certificate_file(context, certified.CertificateFile().c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, certified.CertificateKeyFile().c_str(), SSL_FILETYPE_PEM) != 1)
        throw Engine::Error("the test server has no certificate");
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw Engine::Error("the test server did not start");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
        for (std::size_t next = 0; !_isOver;) {
            pollfd waiting{_listener, POLLIN, 0};
            if (poll(&waiting, 1, 10) != 1)
                continue;
            const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
                Reply(connection, _answers[std::min(next++, _answers.size() - 1)]);
        }
    });
}

ConnectionServer::~ConnectionServer() {
    _isOver = true;
    _thread.join();
    close(_listener);
    SSL_CTX_free(static_cast<SSL_CTX*>(_context));
}

std::string ConnectionServer::Url(const std::string& path) const {
    return fmt::format("https://127.0.0.1:{}{}", _port, path);
}

void ConnectionServer::Reply(int connection, const Answer& answer) const {
    SSL* tls = SSL_new(static_cast<SSL_CTX*>(_context));
    SSL_set_fd(tls, connection);
    std::string request;
    char bytes[4096];
    if (SSL_accept(tls) == 1)
        for (int count = 0;
             request.find("\r\n\r\n") == std::string::npos && (count = SSL_read(tls, bytes, sizeof bytes)) > 0;)
            request.append(bytes, static_cast<std::size_t>(count));
    if (!request.empty()) {
        SSL_write(tls, answer.bytes.data(), static_cast<int>(answer.bytes.size()));
        if (answer.isClosed)
            SSL_shutdown(tls);
    }
    SSL_free(tls);
    close(connection);
}

} // namespace Testing
