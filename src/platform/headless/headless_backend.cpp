// Headless back-end: deterministic devices for tests and the runner.
