/*
 * Serves canned HTTP responses from one background thread. The constructor binds and listens
 * before it returns, so Url can be used at once. Serve takes one client at a time, reads its
 * request, looks the path up and closes the connection, until the destructor ends that loop.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

/// A web server on a free port of 127.0.0.1 that sends canned responses.
class LoopbackServer
{
public:
    using Responses = std::map<std::string, std::string>;

    static std::string Ok(const std::string& body)
    {
        return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    /// Any other path gets a 404. With no responses at all the server takes connections and never answers.
    explicit LoopbackServer(Responses responsesByPath)
    {
        // The port is left at 0, so bind picks a free one and getsockname reads back which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(m_socket, generic, size) != 0 || listen(m_socket, 8) != 0 ||
            getsockname(m_socket, generic, &size) != 0)
            throw std::runtime_error("Cannot listen on loopback");
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        if (!responsesByPath.empty())
            m_thread = std::thread(&LoopbackServer::Serve, this, std::move(responsesByPath));
    }

    ~LoopbackServer()
    {
        // Shutting the socket down makes the blocked accept fail, which ends Serve. It is closed
        // only after the join, so the thread does not use a closed descriptor.
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        close(m_socket);
    }

    const std::string& Url() const { return m_url; }

private:
    static std::string ReadRequestedPath(int client)
    {
        std::string request;
        // Stops at the blank line after the headers, or when the client hangs up, so it does not
        // wait for a body.
        for (char c = 0; !request.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;)
            request += c;
        std::string method;
        std::string path;
        std::istringstream(request) >> method >> path;
        return path;
    }

    void Serve(const Responses& responses) const
    {
        for (int client = 0; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client))
        {
            const auto found = responses.find(ReadRequestedPath(client));
            const std::string response =
                found != responses.end() ? found->second : "HTTP/1.0 404 No\r\n\r\nversion = 404";
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the test program
            // with SIGPIPE.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
        }
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_url;
    std::thread m_thread;
};
