// Keeps the support library non-empty before any shared fixture exists.
namespace qv_test_support {}
