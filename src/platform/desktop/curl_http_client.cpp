/*
 * Carries HTTP requests with libcurl, several at a time, on the calling thread. Each request
 * becomes a job with its own curl handle and a weak link to the transfer. Carry adds a job and
 * starts it; each Poll drops jobs no longer wanted, moves the rest along and reports on them.
 * Advance only parks a result in the job, so transfers hear of it from Poll alone. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "platform/desktop/curl_http_client.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <optional>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/http.h"

namespace platform {
namespace {

/// The user's own list, and this machine: a proxy could not reach the built-in server, and would see its tokens.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    // curl understands the star only when it stands alone, so it must not be joined to other
    // hosts.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// One transfer in curl's hands. It stays at one address, since curl points into it.
class CurlJob {
public:
    CurlJob(CURLM* multi, const std::shared_ptr<HttpTransfer>& transfer) : transfer(transfer), multi(multi) {
        const auto& request = transfer->Request();
        if (!AreWellFormed(request.headers)) {
            // The handle never reaches curl's multi handle; the next Poll delivers this outcome
            // like any other.
            outcome = HttpResponse{.networkError = "Malformed request header"};
            return;
        }
        SetRoute(request);
        SetMethod(request);
        SetHeaders(request.headers);
        Set(CURLOPT_WRITEFUNCTION, &CurlJob::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) outcome = HttpResponse{.networkError = "Cannot start"};
    }
    CurlJob(const CurlJob&) = delete;
    CurlJob& operator=(const CurlJob&) = delete;

    ~CurlJob() {
        // curl wants a handle taken out of the multi handle before it is cleaned up, and the
        // header lines must outlast both steps.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerLines);
    }

    bool Owns(const CURL* handle) const { return handle == easy; }

    // True once the transfer is gone or done. Removing the job then also breaks off a download
    // still under way.
    bool IsAbandoned() const {
        const auto wanted = transfer.lock();
        return !wanted || wanted->IsDone();
    }

    HttpProgress Progress() const {
        // curl gives -1 for an unknown length, which becomes 0 here.
        return {.uploadedBytes = Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T),
                .downloadedBytes = Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T),
                .bytesToDownload = std::max<curl_off_t>(0, Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T))};
    }

    void Complete(CURLcode result) {
        HttpResponse response{.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), .body = std::move(body)};
        constexpr int kLastRequest = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy, CURLH_HEADER, kLastRequest, header));) {
            // Covers the last response after redirects. When a name occurs twice, the later value
            // wins.
            response.headers[header->name] = header->value;
        }
        // A status such as 404 is no network error, since curl counts it as a completed transfer.
        // After a real failure, the status and body received so far are still passed on.
        if (result != CURLE_OK) response.networkError = errorText[0] ? errorText.data() : curl_easy_strerror(result);
        outcome = std::move(response);
    }

    std::weak_ptr<HttpTransfer> transfer;
    std::optional<HttpResponse> outcome;

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must have the exact type the
    // option expects, hence 1L and the casts.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    template <class Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy, info, &value);
        return value;
    }

    void SetRoute(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        // Addresses come from the server too, and must not reach local files or other protocols.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // curl copies strings like this one, so the temporary may end with the line.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
        // A limit below a millisecond is still a limit: curl reads 0 as none.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(std::max(request.timeoutSeconds, 0.0f) * 1000)));
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_NOSIGNAL, 1L);
    }

    void SetMethod(const HttpRequest& request) {
        // GET is curl's default, and a body given with it is not sent.
        if (request.method == "GET") return;
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        // Must come before the body: curl copies this many bytes, and without a size it would stop
        // at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        // Setting a body has already made this a POST, so for PUT and the like only the method's
        // word is changed.
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders(const Headers& headers) {
        // Otherwise a large body waits for a go-ahead that many servers never give.
        headerLines = curl_slist_append(headerLines, "Expect:");
        for (const auto& [name, value] : headers) {
            headerLines = curl_slist_append(headerLines, (name + ": " + value).c_str());
        }
        // curl keeps the pointer without copying the list, so the list is freed only in the
        // destructor.
        Set(CURLOPT_HTTPHEADER, headerLines);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* job) {
        static_cast<CurlJob*>(job)->body.append(bytes, count);
        // Any other number would make curl abort the transfer.
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headerLines = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::string body;
};

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start libcurl");
        multi = curl_multi_init();
    }

    ~CurlHttpClient() override {
        // The jobs' destructors still use the multi handle, so they must go first.
        jobs.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Poll() override {
        jobs.remove_if([](const CurlJob& job) { return job.IsAbandoned(); });
        if (jobs.empty()) return;
        Advance();
        Deliver();
    }

private:
    void Carry(const std::shared_ptr<HttpTransfer>& transfer) override {
        jobs.emplace_back(multi, transfer);
        // Leaving now, not at the next frame, lets a near server answer within this one.
        Advance();
    }

    void Advance() {
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        // curl announces each finished transfer once, so the result has to be stored in its job
        // now.
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            for (auto& job : jobs) {
                if (message->msg == CURLMSG_DONE && job.Owns(message->easy_handle)) job.Complete(message->data.result);
            }
        }
    }

    void Deliver() {
        // Callbacks append jobs, which wait for the next frame; finished ones are removed then too.
        auto job = jobs.begin();
        // The count is taken before any callback runs, and a list keeps its iterators valid while
        // jobs are appended.
        for (auto count = jobs.size(); count > 0; --count, ++job) {
            // Holds the transfer for both calls, even if a callback lets go of the last other
            // reference.
            const auto transfer = job->transfer.lock();
            if (!transfer) continue;
            transfer->Report(job->Progress());
            if (job->outcome) transfer->Finish(std::move(*job->outcome));
        }
    }

    CURLM* multi = nullptr;
    std::list<CurlJob> jobs;
};

}  // namespace

std::shared_ptr<HttpClient> MakeCurlHttpClient() { return std::make_shared<CurlHttpClient>(); }

}  // namespace platform
