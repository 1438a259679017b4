/*
 * Runs each download on a curl multi handle of its own, so that poll() moves the transfer on
 * without waiting for it. The bytes gather in memory through a callback, up to the caller's limit,
 * and are handed over once the transfer ends.
 */
#include "desktop/curl_network.h"

#include <curl/curl.h>

#include "painter/owned.h"

namespace lockmere {
namespace {

class CurlDownload : public Download {
 public:
  // curl keeps its own copy of the strings, so they need not outlive the call. It also keeps
  // `this`, which is why the object cannot be copied.
  CurlDownload(const std::string& url, std::size_t mostBytes, const std::filesystem::path& trusted)
      : mostBytes_(mostBytes) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https,file");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name lookup.
    set(CURLOPT_WRITEFUNCTION, &CurlDownload::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!trusted.empty()) set(CURLOPT_CAINFO, trusted.c_str());
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  // The easy handle must leave the multi handle before either is cleaned up.
  ~CurlDownload() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }
  CurlDownload(const CurlDownload&) = delete;
  CurlDownload& operator=(const CurlDownload&) = delete;

  std::optional<Result> poll() override {
    int count = 0;
    const CURLMcode progress = curl_multi_perform(multi_.get(), &count);
    if (progress != CURLM_OK) return Result{.failure = curl_multi_strerror(progress)};
    const CURLMsg* end = curl_multi_info_read(multi_.get(), &count);
    // Still under way; ask again later.
    if (!end) return std::nullopt;
    // Here a write error means that receive() refused a chunk.
    if (end->data.result == CURLE_WRITE_ERROR) return Result{.failure = "it is too long"};
    if (end->data.result != CURLE_OK)
      return Result{.failure = curl_easy_strerror(end->data.result)};
    return Result{.bytes = std::move(bytes_)};
  }

 private:
  // The value goes through C varargs unconverted, so its type must be exactly what curl reads,
  // such as 1L for a long.
  void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* download) {
    auto& self = *static_cast<CurlDownload*>(download);
    // Subtracting cannot wrap, as the size never passes the limit. With a limit of 100 and 90
    // held, a chunk of 11 is refused whole.
    if (count > self.mostBytes_ - self.bytes_.size()) return CURL_WRITEFUNC_ERROR;
    self.bytes_.append(bytes, count);
    return count;
  }

  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::size_t mostBytes_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<Download> CurlNetwork::fetch(const std::string& url, std::size_t mostBytes) {
  return std::make_unique<CurlDownload>(url, mostBytes, trusted_);
}

}  // namespace lockmere
