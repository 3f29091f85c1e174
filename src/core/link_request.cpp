#include "core/link_request.h"

namespace q40 {

namespace {

// Which request the events of the link belong to; the requests themselves live with their callers.
LinkRequest*& awaited()
{
    static LinkRequest* request = nullptr;
    return request;
}

} // namespace

AwaitedRequest::AwaitedRequest(LinkRequest& request) : outer_(awaited())
{
    awaited() = &request;
}

AwaitedRequest::~AwaitedRequest()
{
    awaited() = outer_;
}

LinkRequest* CurrentAwaitedRequest()
{
    return awaited();
}

void CancelAwaitedRequest(bool endWait)
{
    LinkRequest* request = awaited();
    if (!request)
        return;
    request->cancelled = true;
    if (endWait) {
        request->replyOk = false;
        request->replyReceived = true;
    }
}

} // namespace q40
