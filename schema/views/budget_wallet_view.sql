-- Budgets with the wallets they are linked to.
CREATE VIEW budget_wallet_view AS
SELECT b.id, b.title, b.amount, b.category_id, b.user_id, wl.wallet_id
FROM budget b
JOIN budget_wallet_links wl ON wl.budget_id = b.id;
