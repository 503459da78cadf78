#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
  enum class Method { Get, Head };

  Method method = Method::Get;
  std::string url;
  double timeoutSeconds = 30;
  std::map<std::string, std::string> headers;
};

// Filled in as the request ends; poll `done` once a frame.
struct HttpResponse {
  bool done = false;
  bool succeeded = false;  // False after a connection error, a time-out or an error status.
  int status = 0;
  std::string error;
  std::string body;
  std::map<std::string, std::string> headers;  // Names are in lower case.
};

class Http {
 public:
  virtual ~Http() = default;

  // Never blocks. The request runs to its end even if the response is dropped.
  virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;
};

}  // namespace platform
