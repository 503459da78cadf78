/*
 * Runs HTTP requests through one curl multi handle, without blocking the game. Send posts to the
 * switchboard and hands back a response that is still empty; once the line answers, a Transfer
 * joins the list, or the response ends at once as a failed connection. Pump then moves the
 * transfers on, and finishes and drops those that curl reports as ended. Nothing progresses unless
 * Pump keeps being called.
 */
#include "platform/local/CurlHttp.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>
#include <fmt/format.h>

namespace platform::local {
namespace {

// 8 << 20 is 8,388,608 bytes; a body of exactly that size is still accepted.
constexpr std::size_t kLargestBody = 8 << 20;
constexpr long kMostRedirects = 8;
constexpr long kFirstErrorStatus = 400;

}  // namespace

// One request under way. It owns the easy handle and the header list, and shares the response with
// the caller, so the response outlives whichever lets go first.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, std::shared_ptr<HttpResponse> response)
      : multi(multi), response(std::move(response)) {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOBODY, long{request.method == HttpRequest::Method::Head});
    // Curl keeps only the pointer to this list, so it must live as long as the easy handle; the
    // URL above is copied.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Curl takes whole milliseconds, so 30 seconds becomes 30000. Zero would mean no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or dropping a transfer would wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // The parameter of the same name has been moved from and is null here, hence `this->`.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this->response.get());
    curl_multi_add_handle(multi, easy);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The handle leaves the multi handle before it is cleaned up, and the list it points to is freed
  // last.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  bool Is(const CURL* handle) const { return handle == easy; }

  // An HTTP error status is no failure to curl: a 404 arrives with CURLE_OK and gets its error
  // text here. `done` is set last, when the other fields are in place.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response->status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response->error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response->error = fmt::format("HTTP {}", status);
    }
    CopyHeaders();
    response->succeeded = response->error.empty();
    response->done = true;
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->body;
    // Taking fewer bytes than were offered makes curl end the transfer with a write error, so an
    // oversized body fails and keeps what came before.
    if (body.size() + size > kLargestBody) return 0;
    body.append(data, size);
    return size;
  }

  void CopyHeaders() {
    // Picks the headers of the last answer in a chain of redirects. When a name occurs twice, its
    // later value stays.
    constexpr int kAfterRedirects = -1;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, kAfterRedirects, header));) {
      std::string name = header->name;
      std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
      response->headers[name] = header->value;
    }
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::shared_ptr<HttpResponse> response;
};

CurlHttp::CurlHttp(Switchboard& switchboard) : switchboard(switchboard) {}

CurlHttp::~CurlHttp() {
  // Each transfer detaches itself from the multi handle, so all must go before that handle does.
  transfers.clear();
  if (!multi) return;
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

std::shared_ptr<const HttpResponse> CurlHttp::Send(const HttpRequest& request) {
  auto response = std::make_shared<HttpResponse>();
  switchboard.Post(Line::Http, [this, request, response](bool connected) {
    if (!connected) {
      *response = {.done = true, .error = curl_easy_strerror(CURLE_COULDNT_CONNECT)};
      return;
    }
    if (!multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi = curl_multi_init();
    }
    transfers.emplace_back(multi, request, response);
  });
  return response;
}

void CurlHttp::Pump() {
  // The multi handle is made before the first transfer is added, so past this line it is not null.
  if (transfers.empty()) return;
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto ended = std::ranges::find_if(transfers, [&](const Transfer& t) { return t.Is(message->easy_handle); });
    // The message is read before the erase, because removing the easy handle from the multi handle
    // invalidates it.
    ended->Finish(message->data.result);
    transfers.erase(ended);
  }
}

}  // namespace platform::local
