#include "qHttp.h"

#include "qText.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace
{
constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr long kHttpOk = 200;

struct Body
{
    std::size_t maxBytes;
    std::string bytes;
};

/// Taking less than was offered makes libcurl abort the transfer.
std::size_t AppendToBody(char* data, std::size_t, std::size_t count, void* target)
{
    Body& body = *static_cast<Body*>(target);
    if (count > body.maxBytes - body.bytes.size())
        return 0;
    body.bytes.append(data, count);
    return count;
}

void SetAddress(CURL* curl, const std::string& url)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect must not lead from a checked connection to an open one.
    if (ToLower(url).starts_with("https:"))
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
}

void SetTimeouts(CURL* curl, std::chrono::milliseconds totalTime)
{
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTime.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out still waits for a name lookup that hangs.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
}

void Perform(CURL* curl)
{
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        throw std::runtime_error(result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != kHttpOk)
        throw std::runtime_error("The server answered with status " + std::to_string(status));
}
} // namespace

std::string HttpGet(const std::string& url, const HttpLimits& limits)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw std::runtime_error("libcurl failed to start");

    Body body{limits.maxBytes};
    SetAddress(curl.get(), url);
    SetTimeouts(curl.get(), limits.totalTime);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    Perform(curl.get());
    return std::move(body.bytes);
}
