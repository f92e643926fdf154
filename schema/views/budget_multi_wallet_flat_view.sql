-- Budgets that cover several wallets: one row per budget, linked wallet and category,
-- in the columns of budget_category_links_flat_view so that both feed the same
-- computation; wallet_id, wallet_name and the currency are the linked wallet's.
CREATE VIEW budget_multi_wallet_flat_view AS
SELECT
  f.budget_id, f.budget_title, f.budget_amount, f.budget_recurrence, f.budget_start_date, f.created_at,
  f.user_id, f.category_id, f.category_title, f.category_icon_url,
  wl.wallet_id, w.name AS wallet_name, w.currency_code, w.currency_symbol
FROM budget_category_links_flat_view f
JOIN budget_wallet_links wl ON wl.budget_id = f.budget_id
LEFT JOIN wallet w ON w.id = wl.wallet_id;
