// The record layouts and file access of the suite.
