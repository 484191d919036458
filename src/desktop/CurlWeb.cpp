#include "desktop/CurlWeb.h"

#include "desktop/SharedLibrary.h"
#include "engine/core/Error.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

// The header wraps these in macros that would rewrite our members of the same names.
#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace Desktop {

using Engine::Error;
using Result = Engine::WebRequest::Result;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MostRedirects = 5;
constexpr std::size_t MostKeptErrorBytes = 1 << 16; // of a reply other than success, when the body goes to a file

template <class T, class Freed = void>
using Owned = std::unique_ptr<T, Freed (*)(T*)>;

struct Origin {
    bool IsLoopback() const {
        return host == "localhost" || host == "[::1]" ||
               (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
    }
    bool operator==(const Origin&) const = default;

    std::string host, port;
};

/// What of OpenSSL tells whether the server closed a connection or it merely dropped, which libcurl does not.
struct Tls {
    SharedLibrary library{"libssl.so." OPENSSL_MSTR(OPENSSL_SHLIB_VERSION)};
    DESKTOP_LIBRARY_FUNCTION(SSL_CTX_set_msg_callback);
    DESKTOP_LIBRARY_FUNCTION(SSL_CTX_ctrl);
};

} // namespace

struct CurlWeb::Curl {
    Curl() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw Error("libcurl did not start");
        try {
            tls.emplace();
        } catch (const Error&) {
            // libcurl speaks TLS through another library: no reply that only its connection ends is taken as whole
        }
    }

    /// Throws unless it is an HTTPS address.
    Origin OriginOf(const std::string& url) const {
        const Owned<CURLU> parsed(curl_url(), curl_url_cleanup);
        const auto part = [&](CURLUPart which) {
            char* text = nullptr;
            curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
            const Owned<void> owner(text, curl_free);
            return std::string(text ? text : "");
        };
        if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK || part(CURLUPART_SCHEME) != "https")
            throw Error("'{:.200}' is not an HTTPS address", url);
        return {part(CURLUPART_HOST), part(CURLUPART_PORT)};
    }

    SharedLibrary library{"libcurl.so.4"};
    DESKTOP_LIBRARY_FUNCTION(curl_global_init);
    DESKTOP_LIBRARY_FUNCTION(curl_free);
    DESKTOP_LIBRARY_FUNCTION(curl_url);
    DESKTOP_LIBRARY_FUNCTION(curl_url_set);
    DESKTOP_LIBRARY_FUNCTION(curl_url_get);
    DESKTOP_LIBRARY_FUNCTION(curl_url_cleanup);
    DESKTOP_LIBRARY_FUNCTION(curl_slist_append);
    DESKTOP_LIBRARY_FUNCTION(curl_slist_free_all);
    DESKTOP_LIBRARY_FUNCTION(curl_easy_init);
    DESKTOP_LIBRARY_FUNCTION(curl_easy_setopt);
    DESKTOP_LIBRARY_FUNCTION(curl_easy_getinfo);
    DESKTOP_LIBRARY_FUNCTION(curl_easy_strerror);
    DESKTOP_LIBRARY_FUNCTION(curl_easy_header);
    DESKTOP_LIBRARY_FUNCTION(curl_easy_cleanup);
    DESKTOP_LIBRARY_FUNCTION(curl_multi_init);
    DESKTOP_LIBRARY_FUNCTION(curl_multi_add_handle);
    DESKTOP_LIBRARY_FUNCTION(curl_multi_remove_handle);
    DESKTOP_LIBRARY_FUNCTION(curl_multi_perform);
    DESKTOP_LIBRARY_FUNCTION(curl_multi_info_read);
    DESKTOP_LIBRARY_FUNCTION(curl_multi_cleanup);
    std::optional<Tls> tls;
};

/// One request, through its redirects. They are followed here, as libcurl would take our header to any host.
class CurlWeb::Transfer {
public:
    Transfer(const Curl& curl, const Engine::WebQuery& query, std::weak_ptr<Engine::WebRequest> answer)
        : request(std::move(answer)), _curl(curl), _query(query), _origin(curl.OriginOf(query.url)) {
        const std::string header = query.headerName + ": " + query.headerValue;
        if (std::any_of(header.begin(), header.end(), [](unsigned char c) { return c < ' '; }))
            throw Error("the header {} holds a control character", query.headerName);
        if (!query.headerName.empty())
            _headers.reset(_curl.curl_slist_append(nullptr, header.c_str()));
        Begin(query.url);
    }

    ~Transfer() {
        _curl.curl_multi_remove_handle(_multi.get(), _easy.get());
        if (!_isKept)
            Discard();
    }

    /// Throws for a connection error.
    void Poll(Engine::WebRequest& state) {
        int running = 0, waiting = 0;
        if (_curl.curl_multi_perform(_multi.get(), &running) != CURLM_OK)
            throw Error("libcurl failed");
        if (const CURLMsg* ending = _curl.curl_multi_info_read(_multi.get(), &waiting))
            return End(ending->data.result, state);

        const Clock::time_point now = Clock::now();
        if (_query.mostSeconds > 0 && std::chrono::duration<double>(now - _sent).count() > _query.mostSeconds)
            throw Error("the reply from {} took more than {} s", _origin.host, _query.mostSeconds);
        // Progress is a fair share of bytes in each stretch of `stallSeconds`, not a byte now and then.
        if (static_cast<double>(_received - _checkpointBytes) >=
            Engine::WebQuery::SlowestBytesPerSecond * _query.stallSeconds) {
            _checkpoint = now;
            _checkpointBytes = _received;
        } else if (std::chrono::duration<double>(now - _checkpoint).count() > _query.stallSeconds) {
            throw Error("the reply from {} stalled for {} s", _origin.host, _query.stallSeconds);
        }

        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (length > 0 && static_cast<std::size_t>(length) > _query.mostBytes)
            throw Error("the reply from {} is too long: {} bytes", _origin.host, length);
        if (length > 0 && IsSuccess())
            state.progress = static_cast<float>(_received) / static_cast<float>(length);
    }

    const std::weak_ptr<Engine::WebRequest> request;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode code = _curl.curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK)
            throw Error("libcurl refused an option: {}", _curl.curl_easy_strerror(code));
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        _curl.curl_easy_getinfo(_easy.get(), what, &value);
        return value;
    }

    long Status() const { return Info<long>(CURLINFO_RESPONSE_CODE); }
    bool IsSuccess() const { return Status() / 100 == 2; }
    /// Nothing here asks for a part: a server that sends one anyway has not sent what was asked for.
    bool IsPartial() const { return Status() == 206; }
    std::string PartialProblem() const {
        return fmt::format("the reply from {} is partial (206 Partial Content), which was not asked for", _origin.host);
    }

    void Begin(const std::string& url) {
        const Origin origin = _curl.OriginOf(url);
        _curl.curl_multi_remove_handle(_multi.get(), _easy.get());
        _easy.reset(_curl.curl_easy_init());
        // Each step on connections of its own, and the last one's closed before the flag is cleared below: a notice
        // that closes the connection of a redirect must not be taken for one on the reply's.
        _multi.reset(_curl.curl_multi_init());
        if (std::exchange(_origin, origin) != origin)
            _headers.reset();
        _body.clear();
        Discard();
        _received = _checkpointBytes = 0;
        _checkpoint = Clock::now();
        _isClosedByServer = _isHeaderWhole = false;

        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_ERRORBUFFER, _problem);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_QUICK_EXIT, 1L); // or giving up would wait for a name look-up that hangs
        if (_curl.tls) {
            // Refused by a libcurl built on another TLS library, which leaves every such reply taken as cut short.
            _curl.curl_easy_setopt(_easy.get(), CURLOPT_SSL_CTX_FUNCTION, &Transfer::WatchClosing);
            _curl.curl_easy_setopt(_easy.get(), CURLOPT_SSL_CTX_DATA, this);
        }
        if (origin.IsLoopback())
            Set(CURLOPT_PROXY, "");
        if (!_query.caFile.empty()) {
            Set(CURLOPT_CAINFO, _query.caFile.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        if (_curl.curl_multi_add_handle(_multi.get(), _easy.get()) != CURLM_OK)
            throw Error("libcurl refused the request");
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self._received + count > self._query.mostBytes)
            return 0;
        if (self.IsPartial()) {
            self._failure = self.PartialProblem();
            return 0;
        }
        try {
            if (self._query.file.empty())
                self._body.append(bytes, count);
            else if (self.IsSuccess())
                self.Store(std::string_view(bytes, count));
            else
                self._body.append(
                    bytes, std::min(count, MostKeptErrorBytes - std::min(MostKeptErrorBytes, self._body.size())));
        } catch (const std::bad_alloc&) {
            return 0;
        } catch (const Error& failure) {
            self._failure = failure.what();
            return 0;
        }
        self._received += count;
        return count;
    }

    /// Of each line of the header, once it is whole.
    static std::size_t ReceiveHeader(char* line, std::size_t, std::size_t count, void* transfer) {
        // The blank line ends a header; another may follow it, after an interim reply.
        static_cast<Transfer*>(transfer)->_isHeaderWhole =
            std::string_view(line, count).find_first_not_of("\r\n") == std::string_view::npos;
        return count;
    }

    /// Before each connection's handshake.
    static CURLcode WatchClosing(CURL*, void* context, void* transfer) {
        const Tls& tls = *static_cast<Transfer*>(transfer)->_curl.tls;
        tls.SSL_CTX_set_msg_callback(static_cast<SSL_CTX*>(context), &Transfer::Hear);
        tls.SSL_CTX_ctrl(static_cast<SSL_CTX*>(context), SSL_CTRL_SET_MSG_CALLBACK_ARG, 0, transfer);
        return CURLE_OK;
    }

    /// Of each message of TLS, sent or received.
    static void Hear(int isSent, int, int type, const void* bytes, std::size_t size, SSL*, void* transfer) {
        const auto* alert = static_cast<const unsigned char*>(bytes);
        if (!isSent && type == SSL3_RT_ALERT && size == 2 && alert[1] == SSL_AD_CLOSE_NOTIFY)
            static_cast<Transfer*>(transfer)->_isClosedByServer = true;
    }

    /// Whether the reply has a body whose end only the end of its connection tells. Later versions of HTTP frame
    /// every reply.
    bool IsEndedByClosing() const {
        const auto version = Info<long>(CURLINFO_HTTP_VERSION);
        if ((version != CURL_HTTP_VERSION_1_0 && version != CURL_HTTP_VERSION_1_1) || Status() == 204 ||
            Status() == 304 || Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T) >= 0)
            return false;
        curl_header* encoding = nullptr;
        if (_curl.curl_easy_header(_easy.get(), "Transfer-Encoding", 0, CURLH_HEADER, -1, &encoding) != CURLHE_OK)
            return true;
        std::string value = encoding->value;
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        return value.find("chunked") == std::string::npos;
    }

    /// Throws when the disk fails.
    void Store(std::string_view bytes) {
        const std::string& path = _query.file;
        const auto check = [&](bool succeeded) {
            if (!succeeded)
                throw Error("cannot write {}: {}", path, std::strerror(errno));
        };
        if (_file < 0) {
            // Made afresh, so that nothing left at the path, not even a link, decides where the bytes go.
            check(unlink(path.c_str()) == 0 || errno == ENOENT);
            _file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
            check(_file >= 0);
        }
        while (!bytes.empty()) {
            const ssize_t count = write(_file, bytes.data(), bytes.size());
            check(count >= 0 || errno == EINTR);
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
    }

    /// Closes the file, and removes it unless it is to be kept.
    void Discard() {
        if (_file < 0)
            return;
        close(std::exchange(_file, -1));
        unlink(_query.file.c_str());
    }

    void End(CURLcode code, Engine::WebRequest& state) {
        if (!_failure.empty())
            throw Error(_failure);
        if (code == CURLE_WRITE_ERROR)
            throw Error("the reply from {} is too long", _origin.host);
        if (code == CURLE_OUT_OF_MEMORY && !_isHeaderWhole) // which is how libcurl tells a line that it will not hold
            throw Error("the reply from {} has a header too long", _origin.host);
        if (code != CURLE_OK)
            throw Error(*_problem ? _problem : _curl.curl_easy_strerror(code));
        if (const char* next = Info<char*>(CURLINFO_REDIRECT_URL)) {
            if (++_redirects > MostRedirects)
                throw Error("more than {} redirects", MostRedirects);
            return Begin(next);
        }
        if (IsPartial())
            throw Error(PartialProblem());
        // Over TLS, a connection that drops without the server's notice of closing may have been cut by anyone.
        if (IsSuccess() && IsEndedByClosing() && !_isClosedByServer)
            throw Error("the reply from {} may have been cut short: its connection dropped before the server closed it",
                        _origin.host);
        if (!_query.file.empty() && IsSuccess()) {
            Store({}); // an empty body makes an empty file
            if (close(std::exchange(_file, -1)) != 0) {
                const int problem = errno;
                unlink(_query.file.c_str());
                throw Error("cannot write {}: {}", _query.file, std::strerror(problem));
            }
            _isKept = true;
        }
        state.result = IsSuccess() ? Result::Success : Result::ProtocolError;
        state.error = IsSuccess() ? "" : fmt::format("HTTP status {}. ", Status());
        state.progress = 1;
        state.body = std::move(_body);
    }

    const Curl& _curl;
    const Engine::WebQuery _query;
    Origin _origin;
    const Clock::time_point _sent = Clock::now();
    int _redirects = 0;
    std::size_t _received = 0, _checkpointBytes = 0; // bytes of the body, in all and at the checkpoint
    Clock::time_point _checkpoint;
    std::string _body;
    int _file = -1;
    bool _isKept = false;
    bool _isClosedByServer = false; // with TLS's notice, which only the server can send
    bool _isHeaderWhole = false;
    std::string _failure; // of the disk
    char _problem[CURL_ERROR_SIZE] = {};
    Owned<curl_slist> _headers{nullptr, _curl.curl_slist_free_all};
    Owned<CURLM, CURLMcode> _multi{_curl.curl_multi_init(), _curl.curl_multi_cleanup};
    Owned<CURL> _easy{nullptr, _curl.curl_easy_cleanup};
};

namespace {

template <class Step>
void Attempt(Engine::WebRequest& request, Step&& step) {
    try {
        step();
    } catch (const Error& failure) {
        request.result = Result::ConnectionError;
        request.error = failure.what();
    }
}

} // namespace

CurlWeb::CurlWeb() = default;
CurlWeb::~CurlWeb() = default;

std::shared_ptr<const Engine::WebRequest> CurlWeb::Get(const Engine::WebQuery& query) {
    const auto request = std::make_shared<Engine::WebRequest>();
    Attempt(*request, [&] {
        if (!_curl)
            _curl = std::make_unique<Curl>();
        _transfers.push_back(std::make_unique<Transfer>(*_curl, query, request));
    });
    return request;
}

void CurlWeb::Poll() {
    for (std::unique_ptr<Transfer>& transfer : _transfers) {
        const auto request = transfer->request.lock();
        if (request)
            Attempt(*request, [&] { transfer->Poll(*request); });
        if (!request || request->IsDone())
            transfer.reset();
    }
    std::erase(_transfers, nullptr);
}

} // namespace Desktop
