/*
 * Gives download tests a loopback endpoint whose replies are decided by a callback. The
 * constructor binds a port and starts a thread that accepts connections, records paths and runs
 * the handler, while the test thread builds addresses and reads the recorded paths under a mutex.
 * The destructor wakes that thread through a pipe and joins it before closing the descriptors.
 * Whatever the handler captures must therefore outlive the server.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 for download tests: each GET is answered by the handler,
// one connection at a time, and its path (with the query) is kept. It waits on its sockets,
// never on a clock.
class LocalHttpServer {
public:
    // Tests fill this by position, as in {302, "moved", false, location}, so the order of the
    // fields is part of the interface.
    struct Answer {
        int status = 200;
        std::string body;
        bool hangUp = false;        // close the connection without answering
        std::string location = {};  // sent as the Location header when set
    };
    using Handler = std::function<Answer(const std::string& path)>;

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        addr.sin_port = 0;
        ok_ = ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(listen_, 16) == 0;
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ok_ = ok_ && ::pipe(wake_) == 0;
        // Started last, when the members the thread reads are set, and not at all if a step
        // failed; callers check ok() first.
        if (ok_) thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        if (thread_.joinable()) {
            // One byte makes the pipe readable, which ends the unlimited poll in Serve.
            char c = 'x';
            (void)!::write(wake_[1], &c, 1);
            thread_.join();
        }
        ::close(listen_);
        // The pipe exists only when ok_ is true, since && skips pipe() after a failed bind or
        // listen.
        if (ok_) {
            ::close(wake_[0]);
            ::close(wake_[1]);
        }
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool ok() const { return ok_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }
    // Returns a copy, so the caller can walk it without holding the lock.
    std::vector<std::string> Paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    // Matches at position 0 only: "/list.txt?" counts "/list.txt?1234567", whatever number
    // follows.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (auto& p : Paths()) n += p.rfind(prefix, 0) == 0;
        return n;
    }

private:
    void Serve() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            // Looked at before the listening socket, so shutdown wins over a connection that is
            // still waiting.
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            int c = ::accept(listen_, nullptr, nullptr);
            if (c >= 0) Answer1(c);
        }
    }
    void Answer1(int c) {
        std::string request;
        char buf[1024];
        // Reads up to the blank line that ends the headers; a closed connection or 16384 bytes
        // also ends the loop.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        std::string path;
        // The path lies between the first two spaces: "GET /a?1 HTTP/1.1" gives "/a?1". A request
        // without them is recorded with an empty path.
        size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
        if (sp1 != std::string::npos && sp2 != std::string::npos)
            path = request.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            // The path is stored before the reply goes out, so a client that has its answer is
            // already counted. The lock is released before the handler runs.
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
        }
        Answer a = handler_(path);
        if (!a.hangUp) {
            std::string location = a.location.empty() ? "" : "Location: " + a.location + "\r\n";
            std::string out = "HTTP/1.1 " + std::to_string(a.status) + " X\r\n" + location +
                              "Content-Length: " + std::to_string(a.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + a.body;
            size_t sent = 0;
            while (sent < out.size()) {
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL keeps a client
                // that has left from killing the test process with SIGPIPE.
                ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
        }
        ::close(c);
    }

    Handler handler_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    bool ok_ = false;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
};
