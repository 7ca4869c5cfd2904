#pragma once

namespace Engine {

// How a web request ended: still running, a 2xx answer, no answer at all
// (name lookup, connection, certificate, time-out), an answer other than 2xx,
// or a body that could not be kept (file write failure, size limit).
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

}  // namespace Engine
