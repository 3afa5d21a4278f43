// Exception and its family: the errors the class library raises. Each carries
// its message; ClassName() names the class, as the error box and tests read it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/vcl/core/Format.h"
#include "platform/vcl/core/TObject.h"

class Exception : public TObject, public std::exception {
    PLUSH_CLASS(Exception)

  public:
    Exception() = default;
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    explicit Exception(const char* message) : m_message(message ? message : "") {}
    // Formats the message from a format and its arguments through Format.
    template <class A0, class... A>
    Exception(std::string_view fmt, const A0& a0, const A&... rest) : m_message(::Format(fmt, a0, rest...)) {}
    Exception(const Exception& other) : TObject(), std::exception(other), m_message(other.m_message) {}
    Exception& operator=(const Exception& other) {
        m_message = other.m_message;
        return *this;
    }

    const std::string& Message() const { return m_message; }
    void SetMessage(std::string message) { m_message = std::move(message); }
    const char* what() const noexcept override { return m_message.c_str(); }

  private:
    std::string m_message;
};

// The argument names a type, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PLUSH_EXCEPTION(Name, Base)                                                                          \
    class Name : public Base {                                                                               \
        PLUSH_CLASS(Name)                                                                                    \
      public:                                                                                                \
        using Base::Base;                                                                                    \
    }
// NOLINTEND(bugprone-macro-parentheses)

PLUSH_EXCEPTION(EAbort, Exception);
PLUSH_EXCEPTION(EConvertError, Exception);
PLUSH_EXCEPTION(EListError, Exception);
PLUSH_EXCEPTION(EStringListError, EListError);
PLUSH_EXCEPTION(EInvalidOperation, Exception);
PLUSH_EXCEPTION(EComponentError, Exception);
PLUSH_EXCEPTION(EInvalidGraphic, Exception);
PLUSH_EXCEPTION(EOutOfResources, Exception);
PLUSH_EXCEPTION(EOutOfMemory, Exception);
PLUSH_EXCEPTION(EFilerError, Exception);
PLUSH_EXCEPTION(EReadError, EFilerError);
PLUSH_EXCEPTION(EWriteError, EFilerError);
PLUSH_EXCEPTION(EClassNotFound, EFilerError);
