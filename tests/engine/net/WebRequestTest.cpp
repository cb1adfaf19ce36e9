// Web requests against a server on 127.0.0.1 that this test starts: what a game routine sees for good answers,
// errors and misbehaving servers, with every wait driven by frames.
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/NetSystem.h"
#include "engine/object/TypeInfo.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/testing/net/LoopbackServer.h"

namespace engine {
namespace {

using testing::LoopbackServer;

// Registers its handlers on a local server and starts it before each test, so a test picks a
// behaviour by its path. Requests move forward while frames are stepped, which Finish does until
// they are done.
class WebRequestTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    server_.Handle("/hello", [](const auto&, auto& res) { res.set_content("hello \xE2\x9C\x93", "text/plain"); });
    // An error status with a body: the request has to report the failure and still hand over the
    // text.
    server_.Handle("/missing", [](const auto&, auto& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Handle("/moved", [](const auto&, auto& res) { res.set_redirect("/hello"); });
    // Redirects to itself, so the client's own limit on redirects is what ends it.
    server_.Handle("/loop", [](const auto&, auto& res) { res.set_redirect("/loop"); });
    // Plain http to a host that is not this machine, which the client must refuse even though it
    // accepts plain http from the loopback server.
    server_.Handle("/away", [](const auto&, auto& res) { res.set_redirect("http://example.com/x"); });
    server_.Handle("/big", [](const auto&, auto& res) { res.set_content(std::string(300000, 'x'), "text/plain"); });
    server_.Handle("/bigchunked", [](const auto&, auto& res) {
      // A chunked answer announces no total length, so its size shows only as the bytes come in;
      // "/big" states its length up front.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 300000) {
          sink.done();
          return true;
        }
        const std::string chunk(10000, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Handle("/dropped", [](const auto&, auto& res) {
      // Promises 100000 bytes, sends 1000 and hangs up.
      res.set_content_provider(100000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
        // The second call fails on purpose. Returning false makes httplib close the connection
        // with 99000 bytes still owed.
        if (offset > 0) return false;
        const std::string part(1000, 'z');
        sink.write(part.data(), part.size());
        return true;
      });
    });
    server_.Handle("/slow", [this](const auto&, auto& res) {
      // Ten seconds is far beyond the 0.3 s timeout the request is given, so the answer cannot win
      // the race.
      server_.SleepUnlessStopping(10);
      res.set_content("late", "text/plain");
    });
    server_.Handle("/silent", [this](const auto&, auto& res) {
      // Headers and a first byte, then nothing.
      res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
        // The first byte shows the connection works, so what follows is a stall and not a server
        // that gave no answer.
        if (offset == 0) return sink.write("a", 1);
        server_.SleepUnlessStopping(10);
        return false;
      });
    });
    server_.Handle("/late", [this](const auto&, auto& res) {
      server_.SleepUnlessStopping(0.1);
      res.set_content("late", "text/plain");
    });
    server_.HandlePost("/echo", [](const auto& req, auto& res) { res.set_content(req.body, "text/plain"); });
    // The handlers above are in place before the server accepts its first request.
    ASSERT_TRUE(server_.Start());
  }

  // Steps frames until the request is done (real time passes between frames, as in a running game).
  void Finish(const std::shared_ptr<WebRequest>& request, double seconds = 10) {
    // The limit is in real time on a steady clock, since frames may pass much faster than the game
    // time they stand for.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->isDone() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves this helper but not the test that called it. The address in the
    // message tells which request hung.
    ASSERT_TRUE(request->isDone()) << request->url();
  }

  LoopbackServer server_;
};

TEST_F(WebRequestTest, GetAnswersAndErrors) {
  struct Case {
    const char* path;
    WebRequest::Result result;
    long code;
    // Just the start is compared, as the rest of a message may vary. Empty means the request must
    // succeed without an error.
    std::string error;  // prefix
    std::string body;
  };
  const Case cases[] = {
      {"/hello", WebRequest::Result::Success, 200, "", "hello \xE2\x9C\x93"},
      {"/missing", WebRequest::Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", "no such page"},
      {"/moved", WebRequest::Result::Success, 200, "", "hello \xE2\x9C\x93"},
      {"/loop", WebRequest::Result::ProtocolError, 302, "Too many redirects", ""},
      {"/away", WebRequest::Result::ProtocolError, 302, "Redirect refused: Insecure address refused", ""},
      {"/big", WebRequest::Result::DataProcessingError, 200, "Response too large: more than 100000 bytes", ""},
      {"/bigchunked", WebRequest::Result::DataProcessingError, 200, "Response too large", ""},
      {"/dropped", WebRequest::Result::ConnectionError, 200, "Connection closed before the response", ""},
  };
  for (const Case& c : cases) {
    auto request = WebRequest::Get(server_.Url(c.path));
    // Between the small answers and the 300000 bytes of the two big ones, so that those two alone
    // go over it.
    request->maxResponseBytes = 100000;
    request->Send();
    Finish(request);
    EXPECT_EQ(request->result(), c.result) << c.path << ": " << request->error() << " " << request->data().size();
    EXPECT_EQ(request->responseCode(), c.code) << c.path;
    EXPECT_TRUE(request->error().starts_with(c.error)) << c.path << ": " << request->error();
    // Needed beside the prefix check: any text starts with an empty prefix, so a successful case
    // with an unexpected error would otherwise pass.
    EXPECT_EQ(c.error.empty(), request->error().empty()) << c.path;
    // An empty body in the table means it is not compared.
    if (!c.body.empty()) {
      EXPECT_EQ(request->text(), c.body) << c.path;
    }
  }
}

TEST_F(WebRequestTest, RedirectReportsWhereTheAnswerCameFrom) {
  auto request = WebRequest::Get(server_.Url("/moved"));
  request->Send();
  Finish(request);
  // After a redirect the final address is that of the page that answered, not the one asked for.
  EXPECT_EQ(request->finalUrl(), server_.Url("/hello"));
}

// Headers the game set (a token) follow a redirect on the same server only; another host or port never sees them.
TEST_F(WebRequestTest, SetHeadersGoOnlyToTheServerTheyWereSetFor) {
  LoopbackServer other;
  std::string seenByOther = "unset";
  other.Handle("/headers", [&](const auto& req, auto& res) {
    seenByOther = req.get_header_value("X-Token");
    res.set_content("other", "text/plain");
  });
  ASSERT_TRUE(other.Start());
  std::string seenHere = "unset";
  server_.Handle("/headers", [&](const auto& req, auto& res) {
    seenHere = req.get_header_value("X-Token");
    res.set_content("here", "text/plain");
  });
  server_.Handle("/to-here", [](const auto&, auto& res) { res.set_redirect("/headers"); });
  // The address is built when the request comes in, when the other server is already running. It
  // differs from this one by its port.
  server_.Handle("/to-other", [&](const auto&, auto& res) { res.set_redirect(other.Url("/headers")); });
  server_.Handle("/to-localhost", [&](const auto&, auto& res) {
    res.set_redirect("http://localhost:" + std::to_string(server_.port()) + "/headers");
  });
  struct Case {
    const char* path;
    const std::string* seen;
    const char* token;  // what the answering server saw
  };
  const Case cases[] = {
      {"/headers", &seenHere, "secret"},
      {"/to-here", &seenHere, "secret"},
      {"/to-other", &seenByOther, ""},
      {"/to-localhost", &seenHere, ""},  // the same machine under another name is another host
  };
  for (const Case& c : cases) {
    // Reset before each case: an empty string then proves that the handler ran and found no
    // header, while "unset" would mean it was not reached.
    seenHere = seenByOther = "unset";
    auto request = WebRequest::Get(server_.Url(c.path));
    request->SetRequestHeader("X-Token", "secret");
    request->Send();
    Finish(request);
    // The redirect itself has to succeed; losing the token must not turn it into an error.
    ASSERT_EQ(request->error(), "") << c.path;
    EXPECT_EQ(*c.seen, c.token) << c.path;
  }
}

// A secure server may not send the game to plain http, loopback included, nor have a POST body re-sent there.
TEST_F(WebRequestTest, SecureAnswersNeverRedirectToPlainHttp) {
  // Counts the bodies that get through to the plain server; a refusal reported after sending would
  // still show up here.
  int plainPosts = 0;
  server_.HandlePost("/collect", [&](const auto&, auto& res) {
    ++plainPosts;
    res.set_content("got it", "text/plain");
  });
  const auto certificate = testing::TestCertificate::Make(DataDir() / "tls");
  LoopbackServer secure(certificate);
  secure.Handle("/down", [&](const auto&, auto& res) { res.set_redirect(server_.Url("/hello")); });
  secure.Handle("/secure", [&](const auto&, auto& res) { res.set_redirect(secure.Url("/hello")); });
  secure.Handle("/hello", [](const auto&, auto& res) { res.set_content("secure", "text/plain"); });
  // Statuses 307 and 308 keep the method and the body, so following them would post the form again
  // at the new address.
  for (int status : {307, 308}) {
    secure.HandlePost("/post" + std::to_string(status), [&, status](const auto&, auto& res) {
      res.set_redirect(server_.Url("/collect"), status);
    });
  }
  ASSERT_TRUE(secure.Start());
  struct Case {
    std::shared_ptr<WebRequest> request;
    const char* error;  // prefix; empty: answered
  };
  const Case cases[] = {
      {WebRequest::Get(secure.Url("/down")), "Redirect refused: from https to an insecure address"},
      {WebRequest::Post(secure.Url("/post307"), "name=B"), "Redirect refused: from https to an insecure address"},
      {WebRequest::Post(secure.Url("/post308"), "name=B"), "Redirect refused: from https to an insecure address"},
      {WebRequest::Get(secure.Url("/secure")), ""},
  };
  for (const Case& c : cases) {
    // Without the server's own certificate as CA file the handshake would fail before a redirect
    // was ever seen.
    c.request->caFile = certificate.certificateFile;
    c.request->Send();
    Finish(c.request);
    EXPECT_TRUE(c.request->error().starts_with(c.error)) << c.request->url() << ": " << c.request->error();
    // An empty prefix matches any error text, so the case that must succeed is checked by its
    // answer.
    if (c.error[0] == '\0') {
      EXPECT_EQ(c.request->text(), "secure");
    }
  }
  EXPECT_EQ(plainPosts, 0) << "no body reached the plain server";
}

// Beyond its budget a frame leaves the rest of a download for the next one; nothing is lost or reordered, and a
// download still moves on every frame however small the budget.
TEST_F(WebRequestTest, ADownloadBeyondTheFrameBudgetContinuesNextFrame) {
  // 1 MiB is 64 pieces of 16 KiB, which is where the 64 frames of the zero budget come from.
  std::string body(1 << 20, '\0');
  // The pattern repeats after 251 bytes, which does not divide 16 KiB. The pieces therefore begin
  // at different points of it, and a lost or swapped piece changes the data.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 % 251);
  server_.Handle("/megabyte", [&](const auto&, auto& res) { res.set_content(body, "application/octet-stream"); });
  struct Case {
    double budget;
    int minFrames;
  };
  // With no time to spare a frame takes one piece (at most 16 KiB) per transfer.
  for (const Case c : {Case{0.0, 64}, Case{0.002, 1}}) {
    runtime().System<NetSystem>().SetFrameBudget(c.budget);
    auto first = WebRequest::Get(server_.Url("/megabyte"));
    // Two downloads share the budget, so neither may starve the other. Each gets its piece per
    // frame, so 64 remains the lower bound for both together.
    auto second = WebRequest::Get(server_.Url("/megabyte"));
    first->Send();
    second->Send();
    const int before = Time::frameCount();
    Finish(first, 30);
    Finish(second, 30);
    for (const auto& request : {first, second}) {
      ASSERT_EQ(request->error(), "") << c.budget;
      // Compared with a plain bool so that a failure does not print a megabyte.
      EXPECT_TRUE(request->data().size() == body.size() &&
                  std::equal(body.begin(), body.end(), reinterpret_cast<const char*>(request->data().data())))
          << c.budget << ": " << request->data().size() << " bytes";
    }
    EXPECT_GE(Time::frameCount() - before, c.minFrames) << c.budget;
  }
}

// Headless frames run far faster than the game time they stand for; an answer 0.1 s of real time away still comes
// within a few frames of game time, as in a window, not after thousands of them.
TEST_F(WebRequestTest, HeadlessAnAnswerComesWithinTheFramesItsRealTimeSpans) {
  auto request = WebRequest::Get(server_.Url("/late"));
  request->Send();
  int frames = 0;
  // No sleep between frames here, unlike in Finish: the steps themselves must let real time pass
  // while a request is running. Otherwise 600 of them would be over long before the 0.1 s answer.
  for (; frames < 600 && !request->isDone(); ++frames) Step();
  ASSERT_TRUE(request->isDone()) << "not answered within 600 frames of 1/60 s";
  EXPECT_EQ(request->text(), "late");
  // 0.1 s is six frames of 1/60 s. Far fewer would mean that single frames blocked until the
  // answer came.
  EXPECT_GE(frames, 5) << "a frame waits no longer than its own length";
}

TEST_F(WebRequestTest, SlowAndSilentServersTimeOutWhileFramesGoOn) {
  struct Case {
    const char* path;
    float timeout, stall;
  };
  // Each case sets one limit and gives 0 for the other: a total time for the server that does not
  // answer, a stall time for the one that goes quiet after a byte.
  for (const Case c : {Case{"/slow", 0.3f, 0}, Case{"/silent", 0, 1.0f}}) {
    auto request = WebRequest::Get(server_.Url(c.path));
    request->timeout = c.timeout;
    request->stallTimeout = c.stall;
    request->Send();
    const int before = Time::frameCount();
    Finish(request);
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError) << c.path;
    EXPECT_TRUE(request->error().starts_with("Request timeout")) << c.path << ": " << request->error();
    // A request that blocked inside Step would end after a single frame.
    EXPECT_GT(Time::frameCount() - before, 1) << "frames ran while the request waited";
  }
}

TEST_F(WebRequestTest, PostSendsTheBodyAsItIs) {
  // Quotes, braces and multi-byte characters, which form encoding or a change of character set
  // would alter. The size check counts bytes, not characters.
  const std::string body = "{\"bundle\":\"city.worksite\",\"name\":\"B\xC3\xBCro \xE2\x9C\x93\"}";
  auto request = WebRequest::Post(server_.Url("/echo"), body);
  request->Send();
  Finish(request);
  ASSERT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), body);
  EXPECT_EQ(request->data().size(), body.size());
}

TEST_F(WebRequestTest, RefusedAddressesFailAtOnceWithoutTraffic) {
  struct Case {
    std::string url;
    const char* error;
  };
  const Case cases[] = {
      {"http://example.com/list", "Insecure address refused"},
      {"ftp://127.0.0.1/file", "Unsupported address"},
      {"file://otherhost/etc/passwd", "Malformed address"},
      {"not a url", "Malformed address"},
  };
  for (const Case& c : cases) {
    auto request = WebRequest::Get(c.url);
    request->Send();
    // No Step has run yet: the refusal is settled inside Send.
    EXPECT_TRUE(request->isDone()) << c.url;
    EXPECT_TRUE(request->error().starts_with(c.error)) << c.url << ": " << request->error();
  }
}

TEST_F(WebRequestTest, FileAddressesReadLocalFilesOnTheNextFrame) {
  const auto file = DataDir() / "cached video.bin";
  // The length is given because the data starts with a NUL, which would otherwise make the string
  // empty. The temporary stream closes at the end of the statement, so the file is complete before
  // it is read.
  std::ofstream(file, std::ios::binary) << std::string("\x00\x01\x02", 3);
  auto present = WebRequest::Get("file://" + (DataDir() / "cached%20video.bin").string());
  // The same file with its space left unescaped, which has to open as well.
  auto local = WebRequest::Get("file://localhost" + (DataDir() / "cached video.bin").string());
  auto missing = WebRequest::Get("file://" + (DataDir() / "gone.png").string());
  present->Send();
  local->Send();
  missing->Send();
  EXPECT_FALSE(present->isDone()) << "a read completes on the frame, like any request";
  // One frame is enough for the three reads, the failing one included.
  Step();
  for (const auto& request : {present, local}) {
    ASSERT_EQ(request->error(), "") << request->url();
    EXPECT_EQ(request->data(), (std::vector<std::uint8_t>{0, 1, 2}));
  }
  EXPECT_TRUE(missing->error().starts_with("File not found: ")) << missing->error();
  EXPECT_TRUE(missing->data().empty());
}

// Kept apart from WebRequestTest because its test starts a secure server of its own and needs no
// plain one.
class TlsRequestTest : public testing::RuntimeFixture {};

TEST_F(TlsRequestTest, PeerIsVerified) {
  const auto certificate = testing::TestCertificate::Make(DataDir() / "tls");
  LoopbackServer server(certificate);
  server.Handle("/hello", [](const auto&, auto& res) { res.set_content("secure", "text/plain"); });
  ASSERT_TRUE(server.Start());
  const auto run = [&](bool trusted) {
    auto request = WebRequest::Get(server.Url("/hello"));
    // The one difference between the two runs, so the failure of the second comes from the
    // certificate and not from the server.
    if (trusted) request->caFile = certificate.certificateFile;
    request->Send();
    // Bounded, so a request that hangs ends in failed checks and not in an endless loop.
    for (int i = 0; i < 5000 && !request->isDone(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request;
  };
  auto trusted = run(true);
  EXPECT_EQ(trusted->error(), "");
  EXPECT_EQ(trusted->text(), "secure");
  auto untrusted = run(false);
  EXPECT_TRUE(untrusted->error().starts_with("Unable to complete SSL connection")) << untrusted->error();
  // Refusing the peer must also leave no part of the answer behind.
  EXPECT_TRUE(untrusted->data().empty());
}

// A game routine that waits on a download, as the promotion client's do.
class Downloader : public Behaviour {
  ENGINE_TYPE(Downloader, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  // Takes the address by value: the routine is suspended and outlives the call, so a reference to
  // the caller's temporary would dangle.
  Routine Fetch(std::string url) {
    auto request = WebRequest::Get(std::move(url));
    co_await request->Send();
    // Runs for failures too, so a waiting routine is resumed either way and has to look at the
    // error itself.
    results.push_back(request->error().empty() ? request->text() : "error: " + request->error());
  }
  std::vector<std::string> results;
};
ENGINE_TEST_TYPE(Downloader)

TEST_F(WebRequestTest, RoutineResumesWhenTheRequestFinishes) {
  auto* downloader = GameObject::Create("downloader")->AddComponent<Downloader>();
  downloader->StartCoroutine(downloader->Fetch(server_.Url("/hello")));
  // Both routines wait at the same time, each on its own request.
  downloader->StartCoroutine(downloader->Fetch(server_.Url("/missing")));
  for (int i = 0; i < 5000 && downloader->results.size() < 2; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Either request may finish first; sorting makes the comparison independent of that.
  std::sort(downloader->results.begin(), downloader->results.end());
  EXPECT_EQ(downloader->results, (std::vector<std::string>{"error: HTTP/1.1 404 Not Found", "hello \xE2\x9C\x93"}));
}

TEST_F(WebRequestTest, AbortAndShutdownEndRunningRequests) {
  auto aborted = WebRequest::Get(server_.Url("/slow"));
  int calls = 0;
  // Adds one only if the error is already set when the callback runs, so the count checks both the
  // call and its timing.
  aborted->completed = [&](WebRequest& r) { calls += r.error() == "Request aborted"; };
  aborted->Send();
  Step();
  aborted->Abort();
  // The second call must do nothing: the callback stays at one call.
  aborted->Abort();
  EXPECT_EQ(calls, 1);
  // No Step in between: Abort itself takes the request off the running list.
  EXPECT_EQ(runtime().System<NetSystem>().RunningCount(), 0u);

  auto pending = WebRequest::Get(server_.Url("/slow"));
  bool called = false;
  pending->completed = [&](WebRequest&) { called = true; };
  pending->Send();
  Step();
  // The test still holds the request, so it outlives the runtime and must be left finished, not
  // waiting for frames that no longer come.
  Restart();  // the runtime that ran it is gone
  EXPECT_TRUE(pending->isDone());
  EXPECT_EQ(pending->error(), "Request aborted");
  EXPECT_FALSE(called) << "no game callback runs while the runtime shuts down";
}

}  // namespace
}  // namespace engine
